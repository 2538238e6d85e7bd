// memory_messages.h - the messages that end a call when memory runs out, one per record.
#ifndef PF_GENERATORS_MEMORY_MESSAGES_H
#define PF_GENERATORS_MEMORY_MESSAGES_H

constexpr const char* kOutOfMemoryForNode = "ERROR! Out of Memory for New Node!";
constexpr const char* kOutOfMemoryForName = "ERROR! Out of Memory for New Name!";
constexpr const char* kOutOfMemory = "ERROR! Out of Memory!";

#endif  // PF_GENERATORS_MEMORY_MESSAGES_H
