/*
 * Hands each problem to the page's JavaScript as a NUL-terminated string, decoded during the call.
 */
#include "PageReporter.h"

#include <emscripten.h>

namespace totepon {
namespace {

EM_JS(void, page_report, (const char* text), { Module.page.report(UTF8ToString(text)); });

}  // namespace

void PageReporter::Report(const std::string& problem) { page_report(problem.c_str()); }

}  // namespace totepon
