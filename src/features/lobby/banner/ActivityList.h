#pragma once

namespace cardora {

/// Asks for the running activities, and puts them into the model for the banner. An activity that the user
/// record recommends takes the place of the whole list.
void requestActivityList();

} // namespace cardora
