/*
 * Checks the two texts a framework error carries: the message, fixed when the error is built, and
 * the details, which can still change afterwards. One test builds errors of several classes from
 * the same details and compares their message, details and what(). The other extends the details
 * while an error passes through nested handlers.
 */
#include "core/framework/krexceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameworkErrors, MessagesAndDetails)
{
    // Error is held by value as EkrError, so the derived objects are sliced; the texts must be
    // stored in the base part, as an override in a derived class would be lost.
    struct Case { const char* Name; EkrError Error; QString Message; };
    const QString X = QStringLiteral("X");
    const Case Cases[] = {
        {"EkrError", EkrError(X), QStringLiteral("Karvell has encountered an error.")},
        {"EkrListRangeError", EkrListRangeError(X),
         QStringLiteral("Error accessing item in list - the index given is outside the range of the list!\r\n\r\nX")},
        {"EkrListLocationError", EkrListLocationError(X),
         QStringLiteral("Error identifying list - the named list could not be located!")},
        {"EkrListObjectError", EkrListObjectError(X),
         QStringLiteral("Error accessing item in list - the item is not in the list!")},
        {"EkrObjectParentError", EkrObjectParentError(X),
         QStringLiteral("The program attempted to refresh a list but the list does not exist because its parent does not exist!")},
        {"EkrLoadListError", EkrLoadListError(X),
         QStringLiteral("Error loading list from file. The list name in the file does not match the name of this list.")},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(C.Error.Message(), C.Message) << C.Name;
        EXPECT_EQ(C.Error.Details(), X) << C.Name;
        EXPECT_STREQ(C.Error.what(), C.Message.toUtf8().constData()) << C.Name;
    }
    const EkrException Plain(QStringLiteral("M"), QStringLiteral("D"));
    EXPECT_EQ(Plain.Message(), QStringLiteral("M"));
    EXPECT_EQ(Plain.Details(), QStringLiteral("D"));
}

TEST(FrameworkErrors, DetailsGrowAsTheErrorIsRaisedAgain)
{
    try {
        try {
            throw EkrListRangeError(QStringLiteral("Procedure TkrList.MoveItem, Index: 5, Count: 3, List: "));
        } catch (EkrListRangeError& E) {
            // The catch is by reference and the bare throw raises the same object again, so the
            // outer handler sees the longer details.
            E.SetDetails(E.Details() + QStringLiteral(", called by function TBill.FeeEarnerName"));
            throw;
        }
    } catch (const EkrException& E) {
        EXPECT_EQ(E.Details(), QStringLiteral("Procedure TkrList.MoveItem, Index: 5, Count: 3, List: "
                                              ", called by function TBill.FeeEarnerName"));
        // The message took in the details at construction, so it lacks the text appended later.
        EXPECT_EQ(E.Message(), QStringLiteral("Error accessing item in list - the index given is outside the range "
                                              "of the list!\r\n\r\nProcedure TkrList.MoveItem, Index: 5, Count: 3, List: "));
    }
}

} // namespace
