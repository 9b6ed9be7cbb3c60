// What the event of a procedural step asks of the bill it lies in. The
// events live with the legal-aid documents, above the model; the bill
// implements this and the event finds it by walking up its owners.
#pragma once

class TProcEventBill
{
public:
    virtual ~TProcEventBill() = default;
    // An advocate of an older file was read by initials: once the file is
    // loaded, the bill re-links every step's advocates to its people.
    virtual void SetNeedProcEventValidation() = 0;
};
