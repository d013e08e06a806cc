#pragma once

struct SharedState;
class Messages;
class Clock;
class Database;
class PageStack;
class Help;
class Reports;

// What every page and dialog works with: the run's shared state, the message forms, today's
// date, the open database, the frame's page stack, help and the reports. The application owns
// them all; tests put in their own messages, clock, help and reports.
struct AppContext {
    SharedState &state;
    Messages &messages;
    const Clock &clock;
    Database &db;
    PageStack &pages;
    Help &help;
    Reports &reports;
};
