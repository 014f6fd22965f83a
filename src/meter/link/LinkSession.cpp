/*
 * Keeps the main window disabled while a link is in use; a failed Open and the destructor both
 * release it through End.
 */
#include "meter/link/LinkSession.h"

#include <new>

LinkSession::LinkSession(const LinkServices& services) : m_services(services)
{
    m_services.owner.SetEnabled(false);
}

LinkSession::~LinkSession()
{
    End();
}

MeterResult LinkSession::Open()
{
    m_link.reset(new (std::nothrow) MeterLink(m_services));
    if (!m_link) {
        End();
        return MeterResult::NoMemory;
    }
    if (!m_link->Open()) {
        End();
        return MeterResult::LinkNotOpened;
    }
    return MeterResult::Success;
}

void LinkSession::End()
{
    if (m_ended)
        return;
    // Set before the calls below, so a second End, even one made during Close, does nothing.
    m_ended = true;
    m_services.owner.SetEnabled(true);
    if (m_link)
        m_link->Close();
    m_link.reset();
}
