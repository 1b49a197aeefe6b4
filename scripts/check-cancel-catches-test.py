#!/usr/bin/python3
"""The cases that check-cancel-catches.py must flag, and those it must let pass."""

import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check", os.path.join(HERE, "check-cancel-catches.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

FLAGGED = {
    "every exception around a wait": """
        Task<> Factory::Initialize(Ref<Character> character)
        {
            try {
                co_await character->Load();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "anything at all": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (...) {
                m_failed = true;
            }
        }""",
    "the client's root of errors": """
        Task<> Source::Refresh()
        {
            try {
                co_await Engine::NextFrame();
                co_await Login();
            } catch (const Engine::Error&) {
                co_return Fail();
            }
        }""",
    "a task's result read by hand": """
        void Scene::Check(const Task<Ref<Moment>>& content)
        {
            try {
                content.Result();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation caught after the broad catch": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (const std::runtime_error&) {
                Fail();
            } catch (const CancelledError&) {
                co_return;
            }
        }""",
    "logged, then rethrown": """
        Task<> Source::Refresh()
        {
            try {
                co_await Login();
            } catch (const Error& error) {
                LogApi::Warn(error.what());
                throw;
            }
        }""",
    "logged by a logger, then rethrown": """
        Task<> Uploader::Send()
        {
            try {
                co_await Upload();
            } catch (...) {
                m_shared->logger.Error("Send", "failed");
                throw;
            }
        }""",
    "logged by a feature's log, then rethrown": """
        Task<> Store::Refresh()
        {
            try {
                co_await Fetch();
            } catch (const std::exception& error) {
                IapLog::Error("{0}", error.what());
                throw;
            }
        }""",
    "an outer catch around an inner one that lets cancellations out": """
        Task<> Flow::Run()
        {
            try {
                try {
                    co_await Step();
                } catch (const CancelledError&) {
                    throw;
                } catch (const FormatError&) {
                }
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
}

PASSING = {
    "a cancellation caught first": """
        Task<> Factory::Initialize(Ref<Character> character)
        {
            try {
                co_await character->Load();
            } catch (const CancelledError&) {
                throw;
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "a cancellation ended quietly first": """
        Task<> Source::Login(Callback<void(bool)> done)
        {
            try {
                co_await LoginSequence();
            } catch (const Engine::CancelledError&) {
                co_return;
            } catch (const Error& error) {
                co_return done(false);
            }
            done(true);
        }""",
    "a narrower error": """
        Task<> Loader::Read()
        {
            try {
                m_value = Parse(co_await Fetch());
            } catch (const FormatError& error) {
                LogWarning("{}", error.what());
            }
        }""",
    "no wait in the try": """
        Task<> Loader::Read()
        {
            const Bytes bytes = co_await Fetch();
            try {
                m_value = Parse(bytes);
            } catch (const std::exception& error) {
                LogWarning("{}", error.what());
            }
        }""",
    "only rethrown, after cleaning up": """
        Task<> Flow::Run()
        {
            try {
                co_await Step();
            } catch (...) {
                m_isRunning = false;
                throw;
            }
        }""",
    "an inner try, without a wait, inside a wait": """
        Task<> Loader::Read()
        {
            try {
                const Bytes bytes = co_await Fetch();
                try {
                    m_value = Parse(bytes);
                } catch (const std::exception& error) {
                    LogWarning("{}", error.what());
                }
            } catch (const CancelledError&) {
                co_return;
            } catch (const IoError&) {
            }
        }""",
    "an outer catch around an inner one that ends cancellations": """
        Task<> Flow::Run()
        {
            try {
                try {
                    co_await Step();
                } catch (const CancelledError&) {
                    co_return;
                } catch (const std::exception&) {
                    Fail();
                }
                Parse();
            } catch (const std::exception& error) {
                LogError("{}", error.what());
            }
        }""",
    "only in a comment or a text": """
        Task<> Flow::Explain()
        {
            // try { co_await Step(); } catch (...) {}
            Log("try { co_await Step(); } catch (...) {}");
            co_return;
        }""",
}


class CheckCancelCatches(unittest.TestCase):
    def test_flags_catches_that_take_a_cancellation(self):
        for name, source in FLAGGED.items():
            with self.subTest(name):
                self.assertEqual(len(check.findings_in(source)), 1, check.findings_in(source))

    def test_lets_the_rest_pass(self):
        for name, source in PASSING.items():
            with self.subTest(name):
                self.assertEqual(check.findings_in(source), [])

    def test_names_the_line_the_function_and_the_catch(self):
        [finding] = check.findings_in(FLAGGED["every exception around a wait"])
        self.assertEqual(finding, (6, "Factory::Initialize", "const std::exception& error"))

    def test_names_the_function_of_a_nested_catch(self):
        [(line, name, what)] = check.findings_in(FLAGGED["an outer catch around an inner one that lets cancellations out"])
        self.assertEqual((line, name, what), (11, "Flow::Run", "const std::exception& error"))


if __name__ == "__main__":
    unittest.main()
