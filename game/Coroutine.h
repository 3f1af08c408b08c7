#pragma once
// The coroutine library under the names the game uses: the standard one, or,
// in toolchains whose library has only the Coroutines TS header (the
// browser build's), the same types from std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace totepon::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace totepon::coro
#else
#include <experimental/coroutine>
namespace totepon::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace totepon::coro
#endif
