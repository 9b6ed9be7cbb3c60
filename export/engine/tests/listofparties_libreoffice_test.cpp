// The list of parties as PDF, made by LibreOffice without a window: the PDF
// is written and no RTF file is left beside it.

#include "export/engine/exportengine.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/model/party.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

// Runs the real conversion, so it needs a LibreOffice that the engine can start.
TEST(ListOfPartiesPDF, ThePDFLeavesNoRTFBehind)
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    RegisterCaseFileClasses();
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    Cur.NewFile();
    QTemporaryDir Dir;
    // The list goes beside the case file, and that is named inside the temporary folder, so the
    // PDF and a leftover RTF would both be found there.
    App.Options().SetExportedDocumentsLocation(edlSameAsFile);
    Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(QStringLiteral("Harbour v Quay.krxd")));
    // Braces mark groups in RTF, so a name that holds them also tests the document handed to
    // LibreOffice.
    static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant {x}"));

    TExportEngine Engine;
    Engine.GenerateListOfParties(true);
    QFile Pdf(Dir.filePath(QStringLiteral("Harbour v Quay - List of Parties.pdf")));
    ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(QDir(Dir.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files), QStringList());
    EXPECT_EQ(Engine.RTF(), nullptr);
    // Cur is about to be destroyed, so the global must stop pointing to it.
    InstallCurrent(Previous);
}
