#pragma once

// A disk that can fill up on demand, for the tests of what the running program does when the
// database file can no longer grow. While it is installed, every connection opened afterwards
// goes through it; while it is full, every write to a database, journal or log file fails as
// a full disk does (SQLITE_FULL), and reads go on as before.
class FullDisk
{
  public:
    FullDisk();  // installs itself as the default way to files
    ~FullDisk(); // and steps aside again

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void fill();               // from now on nothing more can be written
    void free();               // room again
    int refusedWrites() const; // writes refused since the disk was filled
};
