#pragma once

namespace kevo::ui {

struct Session;

// The mouse pointer has two states, normal and hourglass. It is changed only
// through these guards, so no early return or exception leaves it changed:
// each puts back, when it ends, the state it found.

// The hourglass while it lives.
class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  bool raised_;  // this guard put the hourglass up
};

// The normal pointer while it lives: a question in the middle of a long step.
class NormalPointer {
 public:
  NormalPointer();
  ~NormalPointer();
  NormalPointer(const NormalPointer&) = delete;
  NormalPointer& operator=(const NormalPointer&) = delete;

 private:
  bool lowered_;  // this guard took the hourglass down
};

bool HourglassShown();

// Busy set while it lives; afterwards what it was (a modal dialog inside a
// long operation does not end that operation's Busy).
class BusyGuard {
 public:
  explicit BusyGuard(Session& session);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  Session& session_;
  bool was_;
};

// The system's beep, or the session's stand-in (tests count beeps).
void Beep(Session& session);

// Let pending window events run.
void LetEventsRun();

}  // namespace kevo::ui
