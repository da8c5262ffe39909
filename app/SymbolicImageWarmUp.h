// GTK draws the mark of a ticked check box from an SVG image of its theme, coloured to the
// theme as it colours the symbolic icons of the desktop's icon theme, and the first such image
// a process loads costs it tens of milliseconds: the image loader and the SVG library are loaded
// and linked, the type database read and the library's parser run for the first time. While the
// window is being built, a thread of its own loads one image the way GTK does, so that the window's
// first showing finds all of that ready. The thread touches no window and no GTK object: the image
// library and its SVG loader may be used from any thread.
#pragma once

#include <thread>

class SymbolicImageWarmUp {
  public:
    // Starts the thread, once the toolkit has started.
    SymbolicImageWarmUp();
    // Waits for the thread, if it still runs.
    ~SymbolicImageWarmUp();
    SymbolicImageWarmUp(const SymbolicImageWarmUp&) = delete;
    SymbolicImageWarmUp& operator=(const SymbolicImageWarmUp&) = delete;

    // Waits for the thread: then GTK's first image finds the loader ready. True when the
    // image was loaded.
    bool Wait();

  private:
    std::thread thread;
    bool loaded = false;
};
