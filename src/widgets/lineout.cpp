#include "lineout.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Audio-interface sources by combo index: 0..5 named below, 6..25 computer
// playback 1..20 ("cp1".."cp20").
constexpr int kAifNamed = 6;
constexpr int kAifSources = kAifNamed + 20;
const char *const kAifNames[kAifNamed] = {"master-L", "master-R", "aux1", "aux2", "aux3", "aux4"};

// Digital-mixer sources by combo index. "mauster" is the file names' spelling.
constexpr int kDmSources = 8;
const char *const kDmNames[kDmSources] = {"mauster-L", "mauster-R", "aux1",   "aux2",
                                          "aux3",      "aux4",      "solo-L", "solo-R"};

void showPicture(QLabel *arrow, const QString &path)
{
    if (!path.isEmpty())
        arrow->setPixmap(QPixmap(path));
}

} // namespace

LineOut::LineOut(QWidget *parent)
    : QWidget(parent)
{
}

QString LineOut::audioInterfacePicture(int source)
{
    if (unsigned(source) >= unsigned(kAifSources))
        return QString();
    const QString name = source < kAifNamed ? QString::fromLatin1(kAifNames[source])
                                            : QStringLiteral("cp%1").arg(source - kAifNamed + 1);
    return QStringLiteral(":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_%1.png").arg(name);
}

QString LineOut::digitalMixerPicture(int source)
{
    if (unsigned(source) >= unsigned(kDmSources))
        return QString();
    return QStringLiteral(":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_%1.png")
        .arg(QString::fromLatin1(kDmNames[source]));
}

void LineOut::setLineOutAudioInterfaceMode(QLabel *arrow, int source)
{
    showPicture(arrow, audioInterfacePicture(source));
}

void LineOut::setLineOutDigitalMixerMode(QLabel *arrow, int source)
{
    showPicture(arrow, digitalMixerPicture(source));
}
