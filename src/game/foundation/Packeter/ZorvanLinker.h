#pragma once

#include "game/Prelude.h"
#include "game/foundation/core/DateTime.h"

namespace game {

class ZorvanInitializer;

/// A build-feature switch of a plug-in. Nothing reads it at run time.
struct ZorvanScriptingSymbol {
    std::string _symbol;
    bool _startEnabled = true;

    void Fields(Archive& ar) { RECORD_FIELDS(ar, _symbol, _startEnabled); }
};

/// One entry of the plug-in list.
struct ZorvanLinker {
    /// Bound at registration; not stored.
    std::shared_ptr<ZorvanInitializer> initializer;
    bool needsInitialization = true;
    /// The pseudo-dependency "Requireds" waits for this plug-in.
    bool required = false;
    std::string zorvanName;
    bool active = false;
    DateTime updatedAt = DateTime::Now();
    bool outdated = false;
    std::vector<ZorvanScriptingSymbol> _scriptingSymbols;
    bool _hasWarnings = false;
    std::vector<std::string> _dependencies;

    /// The default entries of the three kinds of plug-in: active, with one symbol, and dated now.
    static ZorvanLinker Required(std::string name, std::string symbol,
                                 std::vector<std::string> dependencies = {});
    static ZorvanLinker Optional(std::string name, std::string symbol,
                                 std::vector<std::string> dependencies = {});
    static ZorvanLinker NeverStarted(std::string name, std::string symbol,
                                     std::vector<std::string> dependencies);

    void Fields(Archive& ar) {
        RECORD_FIELDS(ar, needsInitialization, required, zorvanName, active, updatedAt, outdated,
                      _scriptingSymbols, _hasWarnings, _dependencies);
    }
};

}  // namespace game
