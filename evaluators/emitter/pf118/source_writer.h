// source_writer.h - prints pf118's pattern tables and stages as C++ source.
#ifndef PF_EMITTER_PF118_SOURCE_WRITER_H
#define PF_EMITTER_PF118_SOURCE_WRITER_H

#include <map>
#include <string>

#include "evaluators/common/network.h"
#include "evaluators/emitter/pf118/stage_plan.h"

namespace pf118emit {

// Every emitted file of evaluators/pf118/, by file name. Equal inputs give equal bytes.
std::map<std::string, std::string> emitSources(const powerflow::NetworkDescription& network,
                                               const StagePlan& plan);

}  // namespace pf118emit

#endif  // PF_EMITTER_PF118_SOURCE_WRITER_H
