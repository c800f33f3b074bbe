// Failure lines of the protocol layer.
//
// Every failing check of the kxmsg, kxctl and usbdevs layers prints exactly one
// line to standard output: "<file>:<line>:ERROR\n" or, with a code (an item
// type, a message type, a back-end result), "<file>:<line>:ERROR <code>\n"
// with the code as printf's "%#x". <file> is the source file's name without its
// directory. Nothing here reaches the user; the lines are for developers.
#pragma once

#include <cstdint>
#include <string>

// Prints "<file>:<line>:ERROR\n".
void kx_print_error(const char *file, int line);
// Prints "<file>:<line>:ERROR <code as %#x>\n".
void kx_print_error_code(const char *file, int line, uint32_t code);
// Prints "<file>:<line>:" followed by text and a line feed (progress notes
// such as a device arrival).
void kx_print_note(const char *file, int line, const char *text);

// Tests capture the lines instead of reading standard output. While a sink is
// set every line goes to it (and not to standard output). Not thread-safe to
// change while other threads print; set it before and clear it after.
using kx_line_sink_t = void (*)(const std::string &line);
void kx_set_line_sink(kx_line_sink_t sink);

#define KX_ERROR() kx_print_error(__FILE__, __LINE__)
#define KX_ERROR_CODE(code) kx_print_error_code(__FILE__, __LINE__, static_cast<uint32_t>(code))
#define KX_NOTE(text) kx_print_note(__FILE__, __LINE__, (text))
