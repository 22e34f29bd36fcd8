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

// Links the records of a returned chain behind tail, moving tail to the end. A record that already
// stands in the chain (a widget held by two windows answers with the same record twice, and its second
// answer has cut its first chain short) is left out, so the chain can never close into a ring.
template <typename Record> void ZEAppendChain(Record*& head, Record*& tail, Record* chain)
{
    while (chain != nullptr) {
        Record* next = chain->mpNext;
        if (!ZEIsInChain(head, chain)) {
            if (tail == nullptr)
                head = chain;
            else
                tail->mpNext = chain;
            tail = chain;
            tail->mpNext = nullptr;
        }
        chain = next;
    }
}
