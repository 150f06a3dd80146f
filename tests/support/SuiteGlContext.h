#pragma once
// One windowless GLES context for the tests of a suite, opened in its SetUpTestSuite and closed in its
// TearDownTestSuite; on a machine without EGL it holds the reason instead, and the suite's tests skip.

#include <exception>
#include <memory>
#include <string>

#include "app/capture/EglOffscreenContext.h"

namespace voltrix::test {

class SuiteGlContext {
public:
  // False, with the reason kept, where the machine has no context to give.
  bool Open() {
    try {
      _context = std::make_unique<app::EglOffscreenContext>();
      return true;
    } catch (const std::exception& e) {
      _reason = e.what();
      return false;
    }
  }
  void Close() { _context.reset(); }
  bool IsOpen() const { return _context != nullptr; }
  const std::string& SkipReason() const { return _reason; }

private:
  std::unique_ptr<app::EglOffscreenContext> _context;
  std::string _reason;
};

} // namespace voltrix::test
