#pragma once
#include <memory>

#include "meter/link/MeterLink.h"
#include "model/MeterResult.h"

// One meter operation's hold on the main window and the link. Made, it
// disables the main window; ended (at the latest when it goes), it enables
// the main window again and then closes the link, so that no way out of an
// operation leaves the window disabled or the port open.
class LinkSession
{
public:
    explicit LinkSession(const LinkServices& services);
    ~LinkSession();

    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // Makes the link and opens it: Success, NoMemory or LinkNotOpened. A
    // session whose link did not open has ended.
    MeterResult Open();
    // Only after a successful Open, until End.
    MeterLink& Link() { return *m_link; }
    // Enables the main window, then closes the link. Only the first call acts.
    void End();

private:
    LinkServices m_services;
    std::unique_ptr<MeterLink> m_link;
    bool m_ended = false;
};
