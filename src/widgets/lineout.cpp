#include "lineout.h"

#include "lineoutsources.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Resource path of a source's route picture, empty for an index outside the table.
QString pictureOf(bool digitalMixer, int source)
{
    const LineOutSource *row = lineOutSource(digitalMixer, source);
    return row ? QString::fromLatin1(row->arrow) : QString();
}

// Loaded by the name the form gives the same picture (":/Resource/..."):
// pictures are cached by the name they were loaded by, and the form has
// already decoded each preset arrow under that name.
void showPicture(QLabel *arrow, const QString &path)
{
    static const QLatin1String shortPrefix(":Resource/");
    if (!arrow || path.isEmpty())
        return;
    arrow->setPixmap(QPixmap(path.startsWith(shortPrefix)
                                 ? QStringLiteral(":/") + path.mid(1)
                                 : path));
}

} // namespace

LineOut::LineOut(QWidget *parent) : QWidget(parent) {}

QString LineOut::audioInterfacePicture(int source)
{
    return pictureOf(false, source);
}

QString LineOut::digitalMixerPicture(int source)
{
    return pictureOf(true, source);
}

void LineOut::setLineOutAudioInterfaceMode(QLabel *arrow, int source)
{
    showPicture(arrow, audioInterfacePicture(source));
}

void LineOut::setLineOutDigitalMixerMode(QLabel *arrow, int source)
{
    showPicture(arrow, digitalMixerPicture(source));
}
