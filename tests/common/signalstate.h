// The signals a process blocks and ignores, as /proc/<pid>/status tells them
// (SigBlk, SigIgn: bit n-1 stands for signal n); the test program's own state
// as it began, taken before anything of the code under test runs; and a guard
// that ignores SIGPIPE and SIGXFSZ as the panel may.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

struct SignalState {
    quint64 blocked = 0;
    quint64 ignored = 0;
    bool known = false; // both lines read

    static constexpr quint64 bit(int number) { return quint64(1) << (number - 1); }

    // Plain stdio: callable before main.
    static SignalState read(const char *status = "/proc/self/status")
    {
        SignalState state;
        std::FILE *file = std::fopen(status, "r");
        if (!file)
            return state;
        char line[256];
        int found = 0;
        while (std::fgets(line, sizeof line, file)) {
            if (std::strncmp(line, "SigBlk:", 7) == 0) {
                state.blocked = std::strtoull(line + 7, nullptr, 16);
                ++found;
            } else if (std::strncmp(line, "SigIgn:", 7) == 0) {
                state.ignored = std::strtoull(line + 7, nullptr, 16);
                ++found;
            }
        }
        std::fclose(file);
        state.known = found == 2;
        return state;
    }

    // "HUP INT TERM" for those three: readable in a failed comparison.
    static QString names(quint64 bits)
    {
        QStringList names;
        for (int number = 1; number <= 64; ++number) {
            if (!(bits & bit(number)))
                continue;
            const char *name = number < NSIG ? sigabbrev_np(number) : nullptr;
            names << (name ? QString::fromLatin1(name) : QString::number(number));
        }
        return names.join(QLatin1Char(' '));
    }
};

// The test program's signal state as it began.
inline SignalState programStartSignals;

namespace {
// Before any static initialiser of the program's own or of the code under
// test (priority 65535).
__attribute__((constructor(101))) void takeProgramStartSignals()
{
    programStartSignals = SignalState::read();
}
} // namespace

constexpr quint64 kPipeAndFileSize = SignalState::bit(SIGPIPE) | SignalState::bit(SIGXFSZ);

// Ignores SIGPIPE and SIGXFSZ in the test process while it lives: the
// panel's settings writer ignores SIGXFSZ for the whole panel, Qt ignores
// SIGPIPE once it writes to a child's input.
class PipeAndFileSizeIgnored
{
public:
    PipeAndFileSizeIgnored()
    {
        m_pipe = std::signal(SIGPIPE, SIG_IGN);
        m_fileSize = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~PipeAndFileSizeIgnored()
    {
        std::signal(SIGPIPE, m_pipe);
        std::signal(SIGXFSZ, m_fileSize);
    }
    PipeAndFileSizeIgnored(const PipeAndFileSizeIgnored &) = delete;
    PipeAndFileSizeIgnored &operator=(const PipeAndFileSizeIgnored &) = delete;

private:
    void (*m_pipe)(int) = SIG_DFL;
    void (*m_fileSize)(int) = SIG_DFL;
};
