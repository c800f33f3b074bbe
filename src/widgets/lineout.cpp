#include "lineout.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Audio-interface route pictures by source combo index: master L/R, aux 1-4,
// computer playback 1-20.
constexpr int kAifSources = 26;
const char *const kAifPictures[kAifSources] = {
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_master-L.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_master-R.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux1.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux2.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux3.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_aux4.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp1.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp2.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp3.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp4.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp5.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp6.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp7.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp8.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp9.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp10.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp11.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp12.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp13.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp14.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp15.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp16.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp17.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp18.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp19.png",
    ":Resource/arrow_Tova_A-IF/arrow_Tova_A-IF_cp20.png",
};

// Digital-mixer route pictures by source combo index: master L/R, aux 1-4,
// solo L/R ("mauster" is the files' spelling).
constexpr int kDmSources = 8;
const char *const kDmPictures[kDmSources] = {
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-L.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_mauster-R.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux1.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux2.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux3.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_aux4.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_solo-L.png",
    ":Resource/arrow_Tova_D-Mixer/arrow_Tova_D-Mixer_solo-R.png",
};

QString pictureOf(const char *const *table, int count, int source)
{
    // Compared unsigned, so a negative index is outside the table too.
    return unsigned(source) < unsigned(count) ? QString::fromLatin1(table[source]) : QString();
}

void showPicture(QLabel *arrow, const QString &path)
{
    if (!path.isEmpty())
        arrow->setPixmap(QPixmap(path));
}

} // namespace

LineOut::LineOut(QWidget *parent) : QWidget(parent) {}

QString LineOut::audioInterfacePicture(int source)
{
    return pictureOf(kAifPictures, kAifSources, source);
}

QString LineOut::digitalMixerPicture(int source)
{
    return pictureOf(kDmPictures, kDmSources, source);
}

void LineOut::setLineOutAudioInterfaceMode(QLabel *arrow, int source)
{
    showPicture(arrow, audioInterfacePicture(source));
}

void LineOut::setLineOutDigitalMixerMode(QLabel *arrow, int source)
{
    showPicture(arrow, digitalMixerPicture(source));
}
