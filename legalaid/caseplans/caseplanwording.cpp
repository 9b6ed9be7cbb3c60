#include "legalaid/caseplans/caseplanwording.h"

namespace kr::caseplanwording {

const TCasePlanWording MakerNotice{
    "page footer, second paragraph",
    "Case plan prepared by the costs program in the staged layout; its figures are those of the bill it "
    "was prepared from."};

} // namespace kr::caseplanwording
