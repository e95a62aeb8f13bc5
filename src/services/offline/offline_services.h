#pragma once

/// Fills `Services` with stand-ins that do each job locally and open no connection, and makes
/// their components known.
void InstallOfflineServices();
