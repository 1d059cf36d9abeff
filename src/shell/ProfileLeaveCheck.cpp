/*
 * Puts yes-or-no questions to the model and the page by method name, taking a call that cannot be
 * made as a no.
 */
#include "shell/ProfileLeaveCheck.h"

namespace {

// The method must be invokable and return bool. The direct call runs in the caller's thread, so
// the answer is set on return.
bool askBool(QObject* target, const char* method)
{
    bool answer = false;
    return target &&
           QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_RETURN_ARG(bool, answer)) &&
           answer;
}

} // namespace

ProfileLeaveCheck::ProfileLeaveCheck(QObject* model, Lookup page) : m_model(model), m_page(std::move(page)) {}

bool ProfileLeaveCheck::isDataComplete() const
{
    return askBool(m_model, "isDataComplete");
}

// Without a page to build it, nothing can be offered; the user leaves unasked.
bool ProfileLeaveCheck::isProfileSaved() const
{
    QObject* page = m_page ? m_page() : nullptr;
    return !page || askBool(page, "isProfileSaved");
}

void ProfileLeaveCheck::createAndSaveProfile()
{
    if (QObject* page = m_page ? m_page() : nullptr)
        askBool(page, "onCreateAndSaveProfile");
}
