// What the electronic bill and its schedule share: the electronic bill
// cleared, its template checked against the sort and the preview asked for,
// and the bill's work committed and fed to it.
#pragma once

#include "export/engine/documentwriter.h"

class TJBill;

class TEBillFeedWriter : public TDocumentWriter
{
public:
    // Bill: the electronic bill itself rather than its schedule (the sort
    // check, the spreadsheet summaries, the file and preview the template
    // is told of, and the funding question are the bill's only).
    explicit TEBillFeedWriter(bool Bill) : FBill(Bill) {}
    bool Prepare(TDocumentCall& Call) override;

protected:
    static TJBill* JBill(const TDocumentCall& Call);

private:
    const bool FBill;
};
