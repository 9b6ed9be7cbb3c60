// The windows of the case's records that are not grids: the case party and
// funding item editors, the certificate, costs of assessment and electronic
// bill certificates windows, the change history and the time recording.
// Their openers go into the hub and the edit-window table at start-up.
#pragma once

#include <QtCore/QString>

#include <functional>

class TCommandHub;
class TCostsForm;
class TFundingCertificateForm;
class TJBillCertificatesFm;
class TkrEdit;
class TTimeRecForm;
class TUserEditForm;

// The single-instance windows while they are open.
struct TRecordWindows
{
    TCostsForm* CostsForm = nullptr;
    TFundingCertificateForm* FundingCertificateForm = nullptr;
    TJBillCertificatesFm* JBillCertificatesFm = nullptr;
    TUserEditForm* UserEditForm = nullptr;
    TTimeRecForm* TimeRecForm = nullptr;
};

namespace kr {

// The openers of the windows (the certificate window also through the
// hub's certificate opener) and the two edit windows under their class
// names; the windows must outlive the hub's use of them.
void RegisterRecordWindows(TCommandHub& Hub, TRecordWindows& Windows);

// A money box of a window that writes on leaving: a left text that is no
// amount shows "That is not a valid amount", puts back the stored value
// (Stored) and takes the focus again; nothing is written or recorded.
void GuardAmountBox(TkrEdit* Box, std::function<QString()> Stored);

} // namespace kr
