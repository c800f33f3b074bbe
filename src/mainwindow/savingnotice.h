// What a close or a scene action shows while it waits for the settings
// writer longer than a moment (kShowAfterMs): a box over the window saying
// that the settings are being saved, with "Close Anyway" when closing, which
// stops the wait (the changes not on the disk are then given up). Escape
// does nothing: the wait ends by itself once the disk has finished nothing
// for a few seconds (WriterPatience).
//
// While one lives it is the store's flush pump: the writer is waited for in
// short steps between which the window's events run, so it keeps repainting
// (user input waits until the box is up, which then takes it alone).
#pragma once

#include <QDialog>

#include <functional>

class SavingNotice : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kShowAfterMs = 400;

    SavingNotice(QWidget *window, bool closing);
    ~SavingNotice() override;
    SavingNotice(const SavingNotice &) = delete;
    SavingNotice &operator=(const SavingNotice &) = delete;

    // The user chose "Close Anyway".
    bool closedAnyway() const { return m_closedAnyway; }

protected:
    void reject() override {}

private:
    bool pump(qint64 waitedMs);

    bool m_closedAnyway = false;
    // The pump of a wait this one interrupted (a close during a scene action).
    std::function<bool(qint64)> m_outerPump;
};
