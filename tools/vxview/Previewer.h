// The live preview of one window description file: reads it into a window, and reads it again
// whenever the file changes. A description that no longer reads leaves the last good window in
// place with the error in a banner across its top (and on `errors`); the next good save brings a
// fresh window at the same place, without the banner.
#pragma once
#include "FileWatch.h"

#include <memory>
#include <ostream>
#include <set>
#include <string>

class TComponent;
class TCustomForm;
class TPanel;

class Previewer {
public:
    // Polls the file every PollMs on the message loop's clock while the loop runs.
    static constexpr unsigned PollMs = 40;

    Previewer(const std::string& path, std::ostream& errors);
    ~Previewer();
    Previewer(const Previewer&) = delete;
    Previewer& operator=(const Previewer&) = delete;

    // Reads the file now; false when it did not read (the last good window stays).
    bool Load();
    // Reads the file again if it changed since the last look; true when it did change.
    bool Poll();

    // The window on show: the last one that read, or an empty one holding the banner when
    // nothing has read yet. nullptr once the window is gone (closed and freed).
    TCustomForm* Form() const { return form_; }
    // The banner with the last error, or nullptr when the last read succeeded.
    TPanel* Banner() const { return banner_; }
    const std::string& Error() const { return error_; }

private:
    class Lifeline;

    TCustomForm* Read();
    void Replace(TCustomForm* fresh);
    void ShowError(const std::string& message);
    void ReportHandlers(const std::set<std::string>& names);

    std::string path_;
    std::ostream& errors_;
    FileWatch watch_;
    std::unique_ptr<Lifeline> lifeline_;  // hears when the window goes; runs the poll timer
    TCustomForm* form_ = nullptr;
    TPanel* banner_ = nullptr;
    std::string error_;
    std::set<std::string> reportedHandlers_;
};
