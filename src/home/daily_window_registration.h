#pragma once
// Registers the weekly quest window, the sign-in window with its chest, the daily task panel with
// its progress award and toasts by name, and plugs them into the openers other screens use:
// "signinBtn", "taskBtn" and "weekly".
void RegisterHomeDailyWindowComponents();
