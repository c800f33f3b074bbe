// Whether this test was built under a sanitizer, which slows every step of
// the programs it runs (ThreadSanitizer five to fifteen times): a promise of
// a moment is then checked within that many moments, and ThreadSanitizer
// hands a signal to its handler only at the thread's next interception, so a
// copy that arrives within a second can be handled more than a second later.
#pragma once

#include <QtGlobal>

#if defined(__SANITIZE_THREAD__)
#define KX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KX_THREAD_SANITIZER 1
#endif
#endif

#if defined(KX_THREAD_SANITIZER) || defined(__SANITIZE_ADDRESS__)
#define KX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_SANITIZED 1
#endif
#endif

#ifdef KX_SANITIZED
constexpr qint64 kSanitizerSlowdown = 3;
#else
constexpr qint64 kSanitizerSlowdown = 1;
#endif

#ifdef KX_THREAD_SANITIZER
constexpr bool kSignalsHandledLate = true;
#else
constexpr bool kSignalsHandledLate = false;
#endif

// A bound of ms for something the panel answers at once.
constexpr qint64 within(qint64 ms)
{
    return ms * kSanitizerSlowdown;
}
