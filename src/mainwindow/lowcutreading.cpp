/*
 * Holds the low band's gain reading at "---" while the low-cut button is checked, checking again
 * before each paint of the label.
 */
#include "lowcutreading.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

namespace {

const QString kHeld = QStringLiteral("---");

} // namespace

void LowCutReading::watch(QLabel *reading, QAbstractButton *lowCut)
{
    m_reading = reading;
    m_lowCut = lowCut;
    if (m_reading)
        m_reading->installEventFilter(this);
}

void LowCutReading::hold()
{
    // Comparing first means a paint that finds the dashes in place does not set them again and
    // queue another paint.
    if (m_reading && m_lowCut && m_lowCut->isChecked() && m_reading->text() != kHeld)
        m_reading->setText(kHeld);
}

bool LowCutReading::eventFilter(QObject *watched, QEvent *event)
{
    // Before the label draws its text.
    if (watched == m_reading && event->type() == QEvent::Paint)
        hold();
    return QObject::eventFilter(watched, event);
}
