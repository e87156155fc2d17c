/*
 * Builds the default plug-in entries. `Optional` fills the common fields, and the other two start
 * from its result and change one flag each, so a default set in `Optional` reaches all three.
 */
#include "game/foundation/Packeter/ZorvanLinker.h"

namespace game {

ZorvanLinker ZorvanLinker::Optional(std::string name, std::string symbol,
                                    std::vector<std::string> dependencies) {
    // Fields left out keep their member initializers: `required` is false and
    // `needsInitialization` is true.
    return {.zorvanName = std::move(name),
            .active = true,
            ._scriptingSymbols = {{std::move(symbol)}},
            ._dependencies = std::move(dependencies)};
}

ZorvanLinker ZorvanLinker::Required(std::string name, std::string symbol,
                                    std::vector<std::string> dependencies) {
    ZorvanLinker link = Optional(std::move(name), std::move(symbol), std::move(dependencies));
    link.required = true;
    return link;
}

ZorvanLinker ZorvanLinker::NeverStarted(std::string name, std::string symbol,
                                        std::vector<std::string> dependencies) {
    ZorvanLinker link = Optional(std::move(name), std::move(symbol), std::move(dependencies));
    link.needsInitialization = false;
    return link;
}

}  // namespace game
