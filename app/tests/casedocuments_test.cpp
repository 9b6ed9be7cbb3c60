// The case details with every export document the program knows: each slot
// is filled, and the case details' body and XML carry all seven documents
// in one pass, so no document's fields are read as another's.

#include "app/dataclasses.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "export/model/exportingdocument.h"
#include "tests/support/testkarvell.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks that a case's export documents survive being written and read back, through the byte
// stream and through an XML tree. Both round trips mark a source object's documents with settings
// that depend on slot number, transfer it, and test a second, freshly built object against the
// same formulas. The XML test also writes the second object again and compares the text.
class AllCaseDocuments : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataClasses(); }
    TTestKarvell App;
};

TExportingDocument* DocumentOf(const TCaseDetails& D, int i)
{
    // Null when the slot holds no TExportingDocument, so callers assert before using the result.
    return dynamic_cast<TExportingDocument*>(D.Document(TCaseDocument(i)));
}

// Gives each document settings of its own, so a document read from the
// wrong place shows.
void MarkDocuments(TCaseDetails& D)
{
    // The four settings together differ for each of the seven slots: 0 and 3 differ only in
    // BlankDatesToTop, 0 and 6 only in CostsSFInCostsSection.
    for (int i = 0; i < CaseDocumentCount; ++i) {
        TExportingDocument* Doc = DocumentOf(D, i);
        ASSERT_NE(Doc, nullptr) << TCaseDetails::DocumentClassName(TCaseDocument(i));
        Doc->SetBlankDatesToTop(i % 2 == 0);
        Doc->SetHeaderFooterRef(i % 3 == 0 ? hftHeader : hftFooter);
        Doc->SetHeaderFooterPageNo(THeaderFooterType(i % 3));
        Doc->SetCostsSFInCostsSection(i >= 4);
    }
}

void ExpectMarked(const TCaseDetails& D)
{
    // These formulas must stay the same as those in MarkDocuments.
    for (int i = 0; i < CaseDocumentCount; ++i) {
        SCOPED_TRACE(TCaseDetails::DocumentClassName(TCaseDocument(i)));
        TExportingDocument* Doc = DocumentOf(D, i);
        ASSERT_NE(Doc, nullptr);
        EXPECT_EQ(Doc->ClassName(), QString::fromLatin1(TCaseDetails::DocumentClassName(TCaseDocument(i))));
        EXPECT_EQ(Doc->BlankDatesToTop(), i % 2 == 0);
        EXPECT_EQ(Doc->HeaderFooterRef(), i % 3 == 0 ? hftHeader : hftFooter);
        EXPECT_EQ(Doc->HeaderFooterPageNo(), THeaderFooterType(i % 3));
        EXPECT_EQ(Doc->CostsSFInCostsSection(), i >= 4);
    }
}

void CollectIds(TXmlNode Node, QList<QString>& Ids)
{
    // Tests the children's names, not Node's own, and does not descend below a KRID element.
    for (TXmlNode Child : Node.Children()) {
        if (Child.NameIs(u"KRID", Qt::CaseSensitive))
            Ids.append(Child.Text().trimmed());
        else
            CollectIds(Child, Ids);
    }
}

TEST_F(AllCaseDocuments, EverySlotHoldsItsDocument)
{
    TCaseDetails Details;
    for (int i = 0; i < CaseDocumentCount; ++i) {
        SCOPED_TRACE(TCaseDetails::DocumentClassName(TCaseDocument(i)));
        ASSERT_NE(DocumentOf(Details, i), nullptr);
        EXPECT_EQ(DocumentOf(Details, i)->FindOwner(u"TCaseDetails"), &Details);
    }
}

TEST_F(AllCaseDocuments, TheBodyCarriesAllSevenInOnePass)
{
    TCaseDetails Source;
    MarkDocuments(Source);
    kr::ByteStream Out;
    {
        // An empty node sends the transfer to the stream, so the scope must be open around it; the
        // block closes it before Out is read.
        kr::StreamingScope Scope(Out);
        Source.XMLTransfer(true, TXmlNode());
    }
    TCaseDetails Read;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        Read.XMLTransfer(false, TXmlNode());
        // Bytes left over would mean the reader took fewer fields than the writer put out.
        EXPECT_TRUE(In.AtEnd());
    }
    ExpectMarked(Read);
}

TEST_F(AllCaseDocuments, XmlCarriesAllSevenAndReadsBackToTheSameText)
{
    TCaseDetails Source;
    MarkDocuments(Source);
    TXmlDocument Written;
    TXmlNode Root = Written.CreateRoot("CaseDetails");
    Source.XMLTransfer(true, Root);
    for (int i = 0; i < CaseDocumentCount; ++i)
        EXPECT_TRUE(Root.FindChild(QString::fromLatin1(TCaseDetails::DocumentKey(TCaseDocument(i)))))
            << TCaseDetails::DocumentKey(TCaseDocument(i));

    TCaseDetails Read;
    Read.XMLTransfer(false, Root);
    ExpectMarked(Read);

    // Written again, the read tree gives the same document, ids included,
    // and no id appears twice.
    TXmlDocument Again;
    TXmlNode AgainRoot = Again.CreateRoot("CaseDetails");
    Read.XMLTransfer(true, AgainRoot);
    EXPECT_EQ(QString::fromUtf8(Again.SaveToBytes()), QString::fromUtf8(Written.SaveToBytes()));
    QList<QString> Ids;
    CollectIds(AgainRoot, Ids);
    // Without this, an empty list would pass the next check as 0 == 0.
    EXPECT_FALSE(Ids.isEmpty());
    // The set drops repeats: ids A, B, A would give 2 against 3.
    EXPECT_EQ(QSet<QString>(Ids.begin(), Ids.end()).size(), Ids.size());
}

} // namespace
