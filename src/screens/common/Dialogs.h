#pragma once

namespace screens {

/// The pop-up pool, the standard dialog and the toast.
void RegisterDialogs();

}  // namespace screens
