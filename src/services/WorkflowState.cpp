/*
 * Answers three workflow questions by calling the function last installed for each one, so every
 * query gets the source's present answer and no value is stored here.
 */
#include "services/WorkflowState.h"

namespace {

WorkflowState::Source& currentTypeSource()
{
    static WorkflowState::Source source;
    return source;
}

WorkflowState::Source& selectedTypeSource()
{
    static WorkflowState::Source source;
    return source;
}

WorkflowState::Source& colorSpaceSource()
{
    static WorkflowState::Source source;
    return source;
}

// Calling an empty std::function throws std::bad_function_call, so a source that is not installed,
// or was replaced by an empty one, is answered with -1.
int ask(const WorkflowState::Source& source)
{
    return source ? source() : -1;
}

} // namespace

int WorkflowState::currentType()
{
    return ask(currentTypeSource());
}

int WorkflowState::selectedType()
{
    return ask(selectedTypeSource());
}

int WorkflowState::colorSpace()
{
    return ask(colorSpaceSource());
}

void WorkflowState::setCurrentTypeSource(Source source)
{
    currentTypeSource() = std::move(source);
}

void WorkflowState::setSelectedTypeSource(Source source)
{
    selectedTypeSource() = std::move(source);
}

void WorkflowState::setColorSpaceSource(Source source)
{
    colorSpaceSource() = std::move(source);
}
