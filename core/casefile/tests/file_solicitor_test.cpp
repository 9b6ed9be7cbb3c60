// The case file's one solicitor firm: owned by the file, found from it, and
// replaced by an empty one when the file is cleared of it.

#include "core/casefile/file.h"
#include "core/model/modelclasses.h"
#include "core/model/solicitor.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseFileSolicitor, TheFileOwnsOneFirmAndReplacesItWhenCleared)
{
    RegisterCaseFileClasses();
    RegisterModelClasses();
    TFile File;
    TSolicitorFirm* Firm = File.Solicitor();
    ASSERT_NE(Firm, nullptr);
    EXPECT_EQ(Firm->ClassName(), QStringLiteral("TSolicitorFirm"));
    EXPECT_EQ(Firm->FindOwner(u"TFile"), &File);
    Firm->SetName(QStringLiteral("Smith & Co"));

    File.ClearSolicitor();
    ASSERT_NE(File.Solicitor(), nullptr);
    EXPECT_EQ(File.Solicitor()->Name(), QString());
    EXPECT_EQ(File.Solicitor()->Parent(), &File);
}

} // namespace
