// Which sanitizer the tests are built with. GCC tells it by __SANITIZE_ADDRESS__ and
// __SANITIZE_THREAD__; clang only through __has_feature.

#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TK_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define TK_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TK_THREAD_SANITIZER 1
#endif
#endif
