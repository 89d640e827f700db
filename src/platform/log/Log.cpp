/*
 * Each message becomes one prefixed line, offered to three independent sinks that share one
 * process-wide state: stderr, a file and an in-memory capture.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace rh {

namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    bool capture = false;
    std::string captured;
};

LogState& State() {
    // Built on first use, so logging also works from another static's constructor.
    static LogState state;
    return state;
}

void Write(char level, std::string_view message) {
    LogState& s = State();
    std::string line;
    line.reserve(message.size() + 3);
    line += level;
    line += ' ';
    line += message;
    line += '\n';
    if (s.echo) std::cerr << line << std::flush;
    // Flushed per line, so lines already logged survive a crash.
    if (s.file.is_open()) s.file << line << std::flush;
    if (s.capture) s.captured += line;
}

}  // namespace

void Log::Info(std::string_view message) { Write('I', message); }
void Log::Warning(std::string_view message) { Write('W', message); }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // Opening a stream that is already open fails, so the former file goes first; if the new path
    // then fails, no file is written.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
std::string Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }
void Log::SetCapture(bool capture) { State().capture = capture; }

}  // namespace rh
