// The low band's gain reading while the low-cut filter is on: "---", whatever
// wrote it. The window's own writers put the dashes back at once; this guard
// catches any other writer before the reading is drawn.
#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

class LowCutReading : public QObject
{
public:
    LowCutReading() = default;

    // Watches reading, held while lowCut is checked. Both belong to the form.
    void watch(QLabel *reading, QAbstractButton *lowCut);
    // Puts the dashes in now when the filter is on.
    void hold();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_reading = nullptr;
    QAbstractButton *m_lowCut = nullptr;
};
