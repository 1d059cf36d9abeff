#pragma once

#include <QString>

// Who printed the job of a quality report, for whom, on what and when.
class IDEAllianceOptionsInfo
{
public:
    QString CompanyName;
    QString Location;
    QString Client;
    QString Brand;
    QString JobID;
    QString Substrate;
    QString PrintedOn;
    QString Description;
};
