// How long a wait for the settings writer lasts: as long as the disk keeps
// answering. A disk that takes seconds per sync is slow, not gone; one that
// finishes nothing for kSilenceMs is given up on.
//
// It runs out once the writer has finished no step (a read, a write, a sync,
// a rename, a lock attempt: SettingsDisk::noteStep) for silenceMs since the
// latest of: its making, the end of a wait whose job ran, the writer's last
// step. Once out it stays out, so every wait that shares it (the steps of one
// user action, the flushes on the way out) then ends at once instead of
// waiting its own time again. Used on the waiting thread only.
#pragma once

#include <QtGlobal>

class WriterPatience
{
public:
    static constexpr int kSilenceMs = 5000;

    explicit WriterPatience(int silenceMs = kSilenceMs);

    // Whether it has run out (for good).
    bool runOut();
    // ms until it runs out unless the writer finishes a step first; 0 when out.
    qint64 msLeft();
    // A wait ended with its job run: the disk answered just now.
    void answered();

private:
    int m_silenceMs;
    qint64 m_alive; // the latest sign of life, SettingsDisk::stepClockMs()
    bool m_out = false;
};
