// The record edit windows of this folder and their openers, put into the
// edit-window table and the hub at start-up.
#pragma once

class TCommandHub;

namespace kr {
// The part and bill edit windows under their class names, and the hub's
// openers of the VAT and limitation editors.
void RegisterItemEditors(TCommandHub& Hub);
} // namespace kr
