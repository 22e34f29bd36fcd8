// Linking of the records that widgets and windows own (ZEUIEvent, ZEUIRefresh) into one chain.
#pragma once

// Whether the record already stands in the chain that starts at head.
template <typename Record> bool ZEIsInChain(const Record* head, const Record* record)
{
    for (; head != nullptr; head = head->mpNext) {
        if (head == record)
            return true;
    }
    return false;
}

// Links a returned chain behind tail and moves tail to its end. A widget held twice answers with the
// same record twice; linking it again would close the chain into a ring, so a chain whose head already
// stands in it is left out.
template <typename Record> void ZEAppendChain(Record*& head, Record*& tail, Record* chain)
{
    if (chain == nullptr || ZEIsInChain(head, chain))
        return;
    if (tail == nullptr)
        head = chain;
    else
        tail->mpNext = chain;
    tail = chain;
    while (tail->mpNext != nullptr)
        tail = tail->mpNext;
}
