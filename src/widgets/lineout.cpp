/*
 * Looks up a source's route-picture path in the line-out source table and shows that picture on an
 * arrow label through the shared form-picture loader. A null label, or an index outside the table,
 * leaves the arrow unchanged.
 */
#include "lineout.h"

#include "formpicture.h"
#include "lineoutsources.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Resource path of a source's route picture, empty for an index outside the table.
QString pictureOf(bool digitalMixer, int source)
{
    const LineOutSource *row = lineOutSource(digitalMixer, source);
    // A null row, which means the index is outside the table, yields an empty path, and
    // showPicture skips an empty path.
    return row ? QString::fromLatin1(row->arrow) : QString();
}

void showPicture(QLabel *arrow, const QString &path)
{
    if (!arrow || path.isEmpty())
        return;
    arrow->setPixmap(formPicture(path));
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
