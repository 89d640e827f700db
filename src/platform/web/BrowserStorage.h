#pragma once

namespace rh {

/// The browser build keeps its data folder on the page's persistent storage: the folder lives
/// in memory and is copied to the browser's database when it changes. FileStore calls
/// FolderChanged once a replace, delete or rename is complete (never between writing a
/// partial file and renaming it), so what is kept is always the old or the new state.
/// Elsewhere this does nothing: the folder is already on disk.
class BrowserStorage {
public:
    static void FolderChanged();
};

}  // namespace rh
