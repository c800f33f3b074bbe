// Captures what the protocol layer writes straight to standard output (firmware
// progress, "FWUP OK", debug text of the unit), which does not go through the
// error-line sink. Capturing starts with the object and ends at text() or at
// destruction; call text() before comparing, so that a failing comparison is
// reported on the real standard output.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file = std::tmpfile();
        m_saved = m_file ? dup(fileno(stdout)) : -1;
        if (m_saved >= 0)
            dup2(fileno(m_file), fileno(stdout));
    }
    ~StdoutCapture()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    // Stops capturing and returns everything written meanwhile.
    std::string text()
    {
        restore();
        std::string captured;
        if (!m_file)
            return captured;
        std::rewind(m_file);
        char chunk[4096];
        size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, m_file)) > 0)
            captured.append(chunk, n);
        return captured;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        dup2(m_saved, fileno(stdout));
        close(m_saved);
        m_saved = -1;
    }

    std::FILE *m_file = nullptr;
    int m_saved = -1;
};
