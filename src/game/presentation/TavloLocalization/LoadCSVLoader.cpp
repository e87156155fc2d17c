/*
 * Spreads the reads of a start on demand over several frames, first the settings record and then
 * the two tables, one table a frame.
 */
#include "game/presentation/TavloLocalization/LoadCSVLoader.h"

#include "game/foundation/Packeter/ZorvanInitializer.h"
#include "game/presentation/TavloLocalization/LocalizationPrefs.h"

namespace game {
namespace {

TranslationTable ReadTable(const std::string& name) {
    return TranslationTable::Parse(Resources::LoadText(name).value_or(""));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's strings would dangle after the first `co_await`.
Routine ReadOneTableAFrame(std::string path, std::string childPath,
                           std::function<void(TranslationTable)> callback) {
    co_await NextFrame();
    const TranslationTable templateTable = ReadTable(path);
    co_await NextFrame();
    // The call comes last, since the callback given by `StartOnDemand` stops this routine and
    // destroys the loader.
    Call(callback, TranslationTable::Merge(templateTable, ReadTable(childPath)));
}

}  // namespace

void LoadCSVLoader::LoadPrefs(std::string path,
                              std::function<void(std::shared_ptr<LocalizationPrefs>)> callback) {
    SettingsRecordLoader(*this).Load<LocalizationPrefs>(std::move(path), std::move(callback));
}

void LoadCSVLoader::LoadCSV(std::string path, std::string path_child,
                            std::function<void(TranslationTable)> callback) {
    StartRoutine(ReadOneTableAFrame(std::move(path), std::move(path_child), std::move(callback)));
}

}  // namespace game
