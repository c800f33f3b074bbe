#include "kxerror.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<kx_line_sink_t> lineSink{nullptr};

const char *baseName(const char *path)
{
    // Only '/' is looked for, so "src/kxtest/kxmsg.cpp" prints as "kxmsg.cpp".
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void emit(const char *line)
{
    if (kx_line_sink_t sink = lineSink.load()) {
        sink(line);
        return;
    }
    std::fputs(line, stdout);
    std::fflush(stdout);
}

} // namespace

void kx_print_error(const char *file, int line)
{
    // snprintf cuts anything past 511 characters, so an over-long line loses its tail.
    char text[512];
    std::snprintf(text, sizeof text, "%s:%d:ERROR\n", baseName(file), line);
    emit(text);
}

void kx_print_error_code(const char *file, int line, uint32_t code)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s:%d:ERROR %#x\n", baseName(file), line, code);
    emit(text);
}

void kx_print_note(const char *file, int line, const char *note)
{
    char text[512];
    std::snprintf(text, sizeof text, "%s:%d:%s\n", baseName(file), line, note);
    emit(text);
}

void kx_set_line_sink(kx_line_sink_t sink)
{
    lineSink.store(sink);
}
