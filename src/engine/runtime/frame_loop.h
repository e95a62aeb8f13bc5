#pragma once

class Runtime;
class Window;

/// Runs and draws frames in real time, no faster than the target frame rate, until the window is
/// closed or the process is asked to end.
void RunFrames(Runtime& runtime, Window& window);
