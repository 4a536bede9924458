#pragma once

#include <memory>
#include <string>

#include "platform/prefs/preference_value.h"

namespace sidestreet::platform {

/// Where preferences outlive the process. Used by one thread at a time.
class PreferenceFile {
public:
    virtual ~PreferenceFile() = default;

    /// Everything the file held when it was opened. Asked once.
    virtual PreferenceTable Load() = 0;

    /// Stores all of the changes or, throwing, none of them.
    virtual void Write(const PreferenceChanges& changes) = 0;
};

/// Opens `save.db` in the folder, creating both if need be, and keeps other games out of the folder for as long as the
/// result lives. A damaged file is set aside and a fresh one started. Throws std::runtime_error with a message fit
/// for the player when the folder is in use or cannot be written.
std::unique_ptr<PreferenceFile> OpenSaveFile(const std::string& folder);

} // namespace sidestreet::platform
