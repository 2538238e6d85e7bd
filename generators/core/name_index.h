// name_index.h - a hash index beside symbolTable: finds the first entry of a name without
// scanning the list. The list keeps its order; the index only points into it.
#ifndef PF_GENERATORS_NAME_INDEX_H
#define PF_GENERATORS_NAME_INDEX_H

struct NameEntry;

// Forgets every name (the slots belong to the previous call and are gone).
void clearNameIndex();
// The first entry indexed under name, or null.
NameEntry* findIndexedName(const char* name);
// Indexes entry under its name unless an earlier entry holds that name already.
void indexName(NameEntry* entry);

#endif  // PF_GENERATORS_NAME_INDEX_H
