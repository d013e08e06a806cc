#pragma once

struct SharedState;
class Messages;
class Clock;
class Database;
class PageStack;
class Help;

// What every page and dialog works with: the run's shared state, the message forms, today's
// date, the open database, the frame's page stack and help. The application owns them all.
struct AppContext {
    SharedState &state;
    Messages &messages;
    const Clock &clock;
    Database &db;
    PageStack &pages;
    Help &help;
};
