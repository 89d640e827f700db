#pragma once

#include <string>
#include <string_view>

namespace rh {

/// The application log: info and warning lines, to stderr and, once a file is set, to a
/// file in the data folder. Lines are "I message" / "W message".
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);

    /// Also append every line to this file (created if missing). Empty path: stderr only.
    static bool SetFile(const std::string& path);
    /// Whether lines go to stderr (tests turn it off to keep their output short).
    static void SetEchoToStderr(bool echo);

    /// Every line since the last ClearCaptured(), for tests that check what was logged.
    static std::string Captured();
    static void ClearCaptured();
    static void SetCapture(bool capture);
};

}  // namespace rh
